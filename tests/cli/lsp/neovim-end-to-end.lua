-- Run by neovim-end-to-end.sh inside headless Neovim: attaches the built-in client to `tresslo lsp`, waits for
-- the diagnostics, formats the buffer through the server, writes it, and writes the diagnostics it received.
local function fail(message)
  io.stderr:write('neovim-end-to-end: ' .. message .. '\n')
  vim.cmd('cquit 1')
end

local ok, failure = pcall(function()
  vim.cmd('edit ' .. vim.fn.fnameescape(vim.env.SWIFT_FILE))
  local client = vim.lsp.start_client({
    name = 'tresslo',
    cmd = { vim.env.TRESSLO, 'lsp' },
    root_dir = vim.env.PROJECT,
    on_exit = function(code) vim.g.tresslo_exit = code end,
  })
  if not client then return fail('the server did not start') end
  vim.lsp.buf_attach_client(0, client)
  if not vim.wait(20000, function() return #vim.diagnostic.get(0) > 0 end, 10) then
    return fail('no diagnostics arrived')
  end

  local lines = {}
  for _, d in ipairs(vim.diagnostic.get(0)) do
    table.insert(lines, string.format('%d:%d:%d:%s:%s', d.lnum, d.col, d.severity, d.code or '', d.message))
  end
  table.sort(lines)
  vim.fn.writefile(lines, vim.env.DIAGNOSTICS_FILE)

  vim.lsp.buf.formatting_sync(nil, 20000)
  vim.cmd('silent write')
  vim.lsp.stop_client(client)
  if not vim.wait(20000, function() return vim.g.tresslo_exit ~= nil end, 10) then
    return fail('the server did not exit')
  end
  if vim.g.tresslo_exit ~= 0 then return fail('the server exited with ' .. vim.g.tresslo_exit) end
  vim.cmd('qall!')
end)
if not ok then fail(tostring(failure)) end
